"""Prints its process id, an http and a self-signed https address, and answers on both with what it understood."""
import email, email.policy, http.server, json, os, ssl, subprocess, tempfile, threading, time


class Echo(http.server.BaseHTTPRequestHandler):
    def answer(self):
        if self.path == "/slow":
            time.sleep(1)  # long enough for a quick request to overtake it on a busy machine
        body = self.rfile.read(int(self.headers.get("content-length", 0)))
        kind = self.headers.get("content-type", "none")
        seen = {"method": self.command, "type": kind, "body": body.decode("latin-1")}
        if kind.startswith("multipart/"):
            form = email.message_from_bytes(f"content-type: {kind}\r\n\r\n".encode() + body, policy=email.policy.HTTP)
            seen["parts"] = [
                " ".join([part.get_param("name", header="content-disposition"), part.get_filename(),
                          part.get_content_type(), part.get_payload(decode=True).hex(), *part.keys()])
                for part in form.iter_parts()]
        self.send_response({"/missing": 404, "/to-file": 302}.get(self.path, 200))
        self.send_header("location", "file:///dev/null")
        self.end_headers()
        self.wfile.write(json.dumps(seen).encode())

    do_GET = do_POST = do_PUT = answer

    def log_message(self, *_):
        pass


parent = os.getppid()
plain, secure = (http.server.ThreadingHTTPServer(("127.0.0.1", 0), Echo) for _ in range(2))
with tempfile.TemporaryDirectory() as folder:
    subprocess.run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout key -out cert "
                   "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1".split(),
                   cwd=folder, check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(f"{folder}/cert", f"{folder}/key")
secure.socket = context.wrap_socket(secure.socket, server_side=True)
for server in plain, secure:
    threading.Thread(target=server.serve_forever, daemon=True).start()
print(os.getpid(), f"http://127.0.0.1:{plain.server_port} https://127.0.0.1:{secure.server_port}", flush=True)
while os.getppid() == parent:
    time.sleep(0.2)
